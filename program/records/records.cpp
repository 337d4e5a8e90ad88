// The record model of the current data format, shared by Quorvane and ConvertQV.
